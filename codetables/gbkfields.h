// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QStringList>

#include <optional>

// The fields of a code file taken from its GBK bytes, each exactly as the decoded whole file has
// it, without decoding what is plain ASCII. A field is decoded together with the byte after it
// (":" or CR, never part of a character), so that a lone lead byte at its end reads as it does in
// the whole file; before a field there is always such a byte or the start of the file.
namespace codetables {

// The text of `field`, a view into `file`.
[[nodiscard]] QString gbkFieldText(QByteArrayView file, QByteArrayView field);

// The number at the start of the five-stroke sum `field`, a view into `file`, as readSumField
// reads it from the decoded text.
[[nodiscard]] std::optional<qint32> gbkSumField(QByteArrayView file, QByteArrayView field);

// Fields gathered to be decoded in one pass, which costs far less than decoding each alone: the
// texts of a whole table.
class GbkTextBatch {
public:
    // Takes room at once for the most that can be added: each field and the byte after it are
    // bytes of the file.
    explicit GbkTextBatch(QByteArrayView file);

    // `field` must be a view into the file, and must follow the fields added before it.
    void add(QByteArrayView field);

    // Replaces the contents of `list` with the texts of the fields added, in their order: the
    // decoded batch cut at the ends added with the fields, the only ":" and CR in it.
    void replaceTexts(QStringList& list) const;

private:
    QByteArrayView m_file;
    QByteArray m_bytes;
    qsizetype m_count = 0;
};

} // namespace codetables

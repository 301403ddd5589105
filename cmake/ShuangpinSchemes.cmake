# SPDX-License-Identifier: GPL-3.0-or-later
# The shuangpin schemes, from their one table codetables/schemes.json, read when the build is
# configured (and again whenever the table changes), so that the programs parse nothing at start:
#   generated/shuangpinschemes.h (from codetables/shuangpinschemes.h.in): the enum
#     codetables::ShuangpinScheme and the constant table of the schemes, in the table's order;
#   generated/shuangpintablefiles.h (from platform/shuangpintablefiles.h.in): their table files
#     alone, for platform/, which knows nothing of codetables;
#   both through the target shuangpin_scheme_headers;
#   CHORDLET_SHUANGPIN_SCHEME_IDS, CHORDLET_SHUANGPIN_TABLE_FILES, CHORDLET_SHUANGPIN_RIME_SCHEMAS:
#     the ids, the table files and the chord schemas' ids, for the build of the Rime schemas and
#     the install test;
#   CHORDLET_SHUANGPIN_SCHEME_TABLE: the table's path, for the tests that read it themselves.
# A table the build cannot take (a field missing or empty, an id, a file or a word given twice,
# a name that cannot be what it names) stops the configuration, naming the scheme and the field.

set(CHORDLET_SHUANGPIN_SCHEME_TABLE ${PROJECT_SOURCE_DIR}/codetables/schemes.json)
set_property(DIRECTORY ${PROJECT_SOURCE_DIR} APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS
  ${CHORDLET_SHUANGPIN_SCHEME_TABLE})

# _chordlet_scheme_field(<out> <json> <what> <pattern> <member>...): the text of a member of a
# scheme's object, which must match the regular expression `pattern`.
function(_chordlet_scheme_field out json what pattern)
  string(JSON value ERROR_VARIABLE error GET "${json}" ${ARGN})
  if(error)
    message(FATAL_ERROR "codetables/schemes.json, ${what}: ${error}")
  endif()
  string(JSON type TYPE "${json}" ${ARGN})
  list(JOIN ARGN "." field)
  if(NOT type STREQUAL "STRING" OR NOT value MATCHES "${pattern}")
    message(FATAL_ERROR
      "codetables/schemes.json, ${what}: ${field} \"${value}\" does not match ${pattern}")
  endif()
  set(${out} "${value}" PARENT_SCOPE)
endfunction()

# A text as a C++ UTF-16 literal.
function(_chordlet_utf16_literal out text)
  string(REPLACE "\\" "\\\\" text "${text}")
  string(REPLACE "\"" "\\\"" text "${text}")
  set(${out} "u\"${text}\"" PARENT_SCOPE)
endfunction()

function(_chordlet_read_shuangpin_schemes)
  file(READ ${CHORDLET_SHUANGPIN_SCHEME_TABLE} table)
  string(JSON count ERROR_VARIABLE error LENGTH "${table}" schemes)
  if(error OR count EQUAL 0)
    message(FATAL_ERROR "codetables/schemes.json holds no list \"schemes\": ${error}")
  endif()
  set(name_pattern "^[^\n\r\t]+$")
  set(rows "")
  set(enumerators "")
  set(schemes "")
  set(files "")
  set(ids "")
  set(table_files "")
  set(rime_schemas "")
  math(EXPR last "${count} - 1")
  foreach(index RANGE ${last})
    string(JSON scheme GET "${table}" schemes ${index})
    set(what "scheme ${index}")
    _chordlet_scheme_field(id "${scheme}" "${what}" "^[a-z][a-z0-9]*$" id)
    set(what "scheme ${index} (${id})")
    _chordlet_scheme_field(enumerator "${scheme}" "${what}" "^[A-Z][A-Za-z0-9]*$" enumerator)
    _chordlet_scheme_field(name "${scheme}" "${what}" "${name_pattern}" name)
    _chordlet_scheme_field(file "${scheme}" "${what}" "^[A-Za-z0-9_-]+\\.txt$" table)
    _chordlet_scheme_field(record "${scheme}" "${what}" "^[a-z][a-z0-9_]*$" record)
    _chordlet_scheme_field(base "${scheme}" "${what}" "^[a-z][a-z0-9_]*$" rime base)
    _chordlet_scheme_field(schema "${scheme}" "${what}" "^chordlet_shuangpin[a-z0-9_]*$"
      rime schema)
    _chordlet_scheme_field(schema_name "${scheme}" "${what}" "${name_pattern}" rime schema_name)
    _chordlet_scheme_field(scheme_name "${scheme}" "${what}" "${name_pattern}" rime scheme_name)
    foreach(kind id enumerator file record schema)
      if(${kind} IN_LIST seen_${kind})
        message(FATAL_ERROR "codetables/schemes.json, ${what}: ${kind} \"${${kind}}\" again")
      endif()
      list(APPEND seen_${kind} ${${kind}})
    endforeach()

    set(literals "")
    foreach(text id name file record base schema schema_name scheme_name)
      _chordlet_utf16_literal(literal "${${text}}")
      list(APPEND literals "${literal}")
    endforeach()
    list(JOIN literals ", " literals)
    string(APPEND rows "    { ${literals} },\n")
    list(APPEND enumerators ${enumerator})
    list(APPEND schemes "ShuangpinScheme::${enumerator}")
    list(APPEND files "u\"${file}\"")
    list(APPEND ids ${id})
    list(APPEND table_files ${file})
    list(APPEND rime_schemas ${schema})
  endforeach()

  set(SCHEME_COUNT ${count})
  set(SCHEME_ROWS "${rows}")
  list(JOIN enumerators ", " SCHEME_ENUMERATORS)
  list(JOIN schemes ", " SCHEME_LIST)
  list(JOIN files ", " TABLE_FILES)
  set(folder ${CMAKE_BINARY_DIR}/schemes/generated)
  configure_file(${PROJECT_SOURCE_DIR}/codetables/shuangpinschemes.h.in
    ${folder}/shuangpinschemes.h @ONLY)
  configure_file(${PROJECT_SOURCE_DIR}/platform/shuangpintablefiles.h.in
    ${folder}/shuangpintablefiles.h @ONLY)

  set(CHORDLET_SHUANGPIN_SCHEME_IDS ${ids} PARENT_SCOPE)
  set(CHORDLET_SHUANGPIN_TABLE_FILES ${table_files} PARENT_SCOPE)
  set(CHORDLET_SHUANGPIN_RIME_SCHEMAS ${rime_schemas} PARENT_SCOPE)
endfunction()
_chordlet_read_shuangpin_schemes()

add_library(shuangpin_scheme_headers INTERFACE)
target_include_directories(shuangpin_scheme_headers INTERFACE ${CMAKE_BINARY_DIR}/schemes)

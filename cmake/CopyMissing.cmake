# SPDX-License-Identifier: GPL-3.0-or-later
# cmake -DSOURCE=<assets> -DDESTINATION=<program folder> -P CopyMissing.cmake
# Copies each data file that the program folder does not have yet. Files already there are left
# alone, so a rebuild never overwrites a code table that the editor has changed.
file(GLOB_RECURSE files RELATIVE ${SOURCE} LIST_DIRECTORIES false ${SOURCE}/*)
foreach(file IN LISTS files)
  if(NOT EXISTS "${DESTINATION}/${file}")
    get_filename_component(folder "${DESTINATION}/${file}" DIRECTORY)
    file(MAKE_DIRECTORY "${folder}")
    file(COPY_FILE "${SOURCE}/${file}" "${DESTINATION}/${file}")
  endif()
endforeach()
file(MAKE_DIRECTORY ${DESTINATION})

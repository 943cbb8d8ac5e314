# The manual pages, section 1: written once in scdoc (doc/man/*.1.scd), turned into
# man(7) with Debian's scdoc at build time when it is found, and installed gzipped
# (gzip -n, so that two builds give the same bytes) under share/man/man1.

find_program(KITE_SCDOC scdoc)
if(NOT KITE_SCDOC)
  message(STATUS "scdoc not found: the manual pages are not built")
  return()
endif()

set(KITE_MAN_DIR ${CMAKE_BINARY_DIR}/man)
set(KITE_MAN_PAGES)
foreach(page tessary-kite tessary-kite-frames tessary-kite-plan)
  set(source ${CMAKE_SOURCE_DIR}/doc/man/${page}.1.scd)
  add_custom_command(OUTPUT ${KITE_MAN_DIR}/${page}.1 ${KITE_MAN_DIR}/${page}.1.gz
    COMMAND ${CMAKE_COMMAND} -E make_directory ${KITE_MAN_DIR}
    COMMAND sh -c "\"$0\" < \"$1\" > \"$2\" && gzip -9n < \"$2\" > \"$2.gz\""
      ${KITE_SCDOC} ${source} ${KITE_MAN_DIR}/${page}.1
    DEPENDS ${source} VERBATIM)
  list(APPEND KITE_MAN_PAGES ${KITE_MAN_DIR}/${page}.1)
  install(FILES ${KITE_MAN_DIR}/${page}.1.gz DESTINATION share/man/man1)
endforeach()
add_custom_target(kite_man_pages ALL DEPENDS ${KITE_MAN_PAGES})

# Run by CPack after the install into its staging directory, before it packs:
# removes the compiler's .comment and .note sections from the programs, as
# Debian's own strip step does, so that they carry nothing they do not need.
file(GLOB programs "${CPACK_TEMPORARY_INSTALL_DIRECTORY}${CPACK_PACKAGING_INSTALL_PREFIX}/${CPACK_ZENOMAP_BINDIR}/*")
if(NOT programs)
  message(FATAL_ERROR "no programs below ${CPACK_TEMPORARY_INSTALL_DIRECTORY} to strip")
endif()
foreach(program ${programs})
  execute_process(COMMAND ${CPACK_ZENOMAP_OBJCOPY} --remove-section=.comment --remove-section=.note ${program}
                  RESULT_VARIABLE failed)
  if(failed)
    message(FATAL_ERROR "objcopy could not strip ${program}")
  endif()
endforeach()

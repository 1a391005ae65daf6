# tolvex_program_manifest(TARGET NAME VERSION DESCRIPTION): every Windows program gets its
# application manifest from the one template (cmake/Program.manifest.in), as resource type 24,
# id 1, the one the loader reads for a program.
if(WIN32)
  enable_language(RC)
  # The tree's compile options are for C++; the resource compiler takes only defines and includes.
  set(CMAKE_RC_COMPILE_OBJECT "<CMAKE_RC_COMPILER> -O coff <DEFINES> <INCLUDES> <SOURCE> <OBJECT>")
endif()

function(tolvex_program_manifest target name version description)
  set(TOLVEX_MANIFEST_NAME ${name})
  set(TOLVEX_MANIFEST_VERSION ${version})
  set(TOLVEX_MANIFEST_DESCRIPTION ${description})
  set(manifest ${CMAKE_CURRENT_BINARY_DIR}/${target}.exe.manifest)
  configure_file(${PROJECT_SOURCE_DIR}/cmake/Program.manifest.in ${manifest} @ONLY)
  set(resource ${CMAKE_CURRENT_BINARY_DIR}/${target}.manifest.rc)
  file(WRITE ${resource} "1 24 \"${manifest}\"\n")
  target_sources(${target} PRIVATE ${resource})
endfunction()

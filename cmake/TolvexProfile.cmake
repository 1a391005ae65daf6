# Profile-guided optimisation of the native release build (scripts/build.sh native runs both
# steps). "generate" instruments the programs; a training run writes its profile under the
# build tree; "use" compiles with that profile. The profile names objects by their paths, so
# both steps build in the same tree. A profile older than a changed source file only leaves
# that file less optimised, so incremental builds keep working.
if(TOLVEX_PROFILE STREQUAL "")
  return()
endif()
if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  message(FATAL_ERROR "TOLVEX_PROFILE needs GCC")
endif()
set(TOLVEX_PROFILE_DIR "${CMAKE_BINARY_DIR}/profile")
if(TOLVEX_PROFILE STREQUAL "generate")
  add_compile_options(-fprofile-generate -fprofile-update=single
                      "-fprofile-dir=${TOLVEX_PROFILE_DIR}")
  add_link_options(-fprofile-generate)
elseif(TOLVEX_PROFILE STREQUAL "use")
  add_compile_options(-fprofile-use -fprofile-partial-training
                      "-fprofile-dir=${TOLVEX_PROFILE_DIR}"
                      -Wno-missing-profile -Wno-coverage-mismatch)
else()
  message(FATAL_ERROR "TOLVEX_PROFILE must be generate, use or empty, not ${TOLVEX_PROFILE}")
endif()

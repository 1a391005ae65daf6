# tolvex_program_icon(TARGET DESIGN): the program's own icon, drawn by MakeIcon.py at build time
# for 16, 32 and 48 pixels and compiled in as icon resource 1, which every window of gui/ shows.
# A resource file of its own, apart from the program's manifest.
find_package(Python3 REQUIRED COMPONENTS Interpreter)
set(TOLVEX_ICON_SCRIPT ${CMAKE_CURRENT_LIST_DIR}/MakeIcon.py)
set(TOLVEX_ICON_RC_TEMPLATE ${CMAKE_CURRENT_LIST_DIR}/ProgramIcon.rc.in)

function(tolvex_program_icon target design)
  set(ICON_FILE ${CMAKE_CURRENT_BINARY_DIR}/${target}.ico)
  set(rc ${CMAKE_CURRENT_BINARY_DIR}/${target}Icon.rc)
  add_custom_command(OUTPUT ${ICON_FILE}
    COMMAND Python3::Interpreter ${TOLVEX_ICON_SCRIPT} ${design} ${ICON_FILE}
    DEPENDS ${TOLVEX_ICON_SCRIPT}
    COMMENT "Drawing ${target}.ico")
  configure_file(${TOLVEX_ICON_RC_TEMPLATE} ${rc} @ONLY)
  set_source_files_properties(${rc} PROPERTIES OBJECT_DEPENDS ${ICON_FILE})
  target_sources(${target} PRIVATE ${rc})
endfunction()

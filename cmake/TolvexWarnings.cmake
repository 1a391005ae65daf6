# Compiler settings shared by every target of the tree.
# All narrow literals become Shift-JIS (code page 932) bytes; sources stay UTF-8.
if(MSVC)
  add_compile_options(/W4 /utf-8 /execution-charset:.932 /source-charset:utf-8)
  if(TOLVEX_WERROR)
    add_compile_options(/WX)
  endif()
else()
  add_compile_options(-Wall -Wextra -finput-charset=UTF-8)
  # clang knows no execution character set but UTF-8: its builds (the fuzz targets) keep
  # the literals' UTF-8 bytes.
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    add_compile_options(-fexec-charset=CP932)
  endif()
  if(TOLVEX_WERROR)
    add_compile_options(-Werror)
  endif()
endif()

if(WIN32)
  # ANSI entry points throughout; keep <windows.h> lean.
  add_compile_definitions(WIN32_LEAN_AND_MEAN NOMINMAX _WIN32_WINNT=0x0601)
  if(MINGW)
    # Static runtime so the programs run on a bare Windows or Wine.
    add_link_options(-static -static-libgcc -static-libstdc++)
  endif()
endif()

if(TOLVEX_FUZZ AND NOT WIN32)
  # Every library instrumented for coverage; only the targets link libFuzzer's main.
  add_compile_options(-fsanitize=fuzzer-no-link,address,undefined -fno-omit-frame-pointer
                      -fno-sanitize-recover=all)
  add_link_options(-fsanitize=address,undefined)
endif()

if(TOLVEX_SANITIZE AND NOT WIN32)
  add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=all)
  add_link_options(-fsanitize=address,undefined)
endif()

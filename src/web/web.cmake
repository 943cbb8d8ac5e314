# The page: the program compiled to WebAssembly behind the web host (web_*.cpp) into a
# static site, site/, with the page around it (index.html, page_*.js, page.css), what
# makes it run offline and installed (the manifest, the icons, sw.js) and the page as
# one file (tessary-kite.html). Only under emcmake, as scripts/web.sh builds it
# (build-web/). Natively, only the page's key tests.

if(NOT EMSCRIPTEN)
  if(GTest_FOUND)
    include(GoogleTest)
    file(GLOB KITE_WEB_TEST_SOURCES CONFIGURE_DEPENDS tests/web/*.cpp)
    add_executable(kite_web_tests ${KITE_WEB_TEST_SOURCES} src/web/web_keys.cpp)
    target_link_libraries(kite_web_tests PRIVATE kite_host_shared GTest::gtest_main)
    target_compile_options(kite_web_tests PRIVATE ${KITE_WARNINGS})
    gtest_discover_tests(kite_web_tests DISCOVERY_TIMEOUT 60)
  endif()
  return()
endif()

# The font's glyphs as a header, written by a small program built for this machine with
# its own compiler and zlib: the page has neither the font files nor zlib.
find_program(KITE_BUILD_MACHINE_CXX NAMES g++ c++ REQUIRED NO_CMAKE_FIND_ROOT_PATH)
set(KITE_WEB_FONT_DIR ${CMAKE_BINARY_DIR}/font)
set(KITE_WEB_FONT_TOOL_SOURCES ${CMAKE_SOURCE_DIR}/src/web/web_font_header_main.cpp
  ${CMAKE_SOURCE_DIR}/src/shared/font.cpp)
add_custom_command(OUTPUT ${KITE_WEB_FONT_DIR}/web_font_glyphs.h
  COMMAND ${CMAKE_COMMAND} -E make_directory ${KITE_WEB_FONT_DIR}
  COMMAND ${KITE_BUILD_MACHINE_CXX} -std=c++20 -O1 -I${CMAKE_SOURCE_DIR}/src
    ${KITE_WEB_FONT_TOOL_SOURCES} -lz -o ${KITE_WEB_FONT_DIR}/web-font-header
  COMMAND ${KITE_WEB_FONT_DIR}/web-font-header ${KITE_WEB_FONT_DIR}/web_font_glyphs.h
  DEPENDS ${KITE_WEB_FONT_TOOL_SOURCES} ${CMAKE_SOURCE_DIR}/src/shared/font.h
    ${CMAKE_SOURCE_DIR}/src/host/host.h VERBATIM)

# Exceptions carry the program's failures to its one catch; Asyncify lets a wait sleep
# until the page's key comes. No ports: the build has no SDL, zlib or libpng. Built into
# program/: kite.wasm is copied to the site, kite.js written into its page.
set(KITE_WEB_SITE ${CMAKE_BINARY_DIR}/site)
set(KITE_WEB_PROGRAM ${CMAKE_BINARY_DIR}/program)
file(GLOB KITE_WEB_HOST_SOURCES CONFIGURE_DEPENDS src/web/web_*.cpp)
list(FILTER KITE_WEB_HOST_SOURCES EXCLUDE REGEX "web_(font_header|page_constants)_main\\.cpp$")
add_executable(kite ${KITE_WEB_HOST_SOURCES} ${KITE_WEB_FONT_DIR}/web_font_glyphs.h)
target_include_directories(kite PRIVATE ${KITE_WEB_FONT_DIR})
target_link_libraries(kite PRIVATE kite_core kite_scaler kite_host_shared)
target_compile_options(kite PRIVATE ${KITE_WARNINGS})
target_compile_options(kite_model PUBLIC -fexceptions) # and kite_core, which links it
target_compile_options(kite_scaler PUBLIC -fexceptions)
target_compile_options(kite_host_shared PUBLIC -fexceptions)
target_link_options(kite PRIVATE -fexceptions -sASYNCIFY
  -sASYNCIFY_IMPORTS=page_wait_for_key,page_pause -sMODULARIZE=1
  -sEXPORT_NAME=createKite -sENVIRONMENT=web -sFILESYSTEM=0
  -sALLOW_MEMORY_GROWTH=1 -sEXPORTED_RUNTIME_METHODS=stringToUTF8
  -sINCOMING_MODULE_JS_API=wasmBinary,kitePage,onExit,print,printErr)
set_target_properties(kite PROPERTIES SUFFIX .js RUNTIME_OUTPUT_DIRECTORY ${KITE_WEB_PROGRAM})
add_custom_command(OUTPUT ${KITE_WEB_SITE}/kite.wasm
  COMMAND ${CMAKE_COMMAND} -E copy ${KITE_WEB_PROGRAM}/kite.wasm ${KITE_WEB_SITE}/kite.wasm
  DEPENDS kite VERBATIM)

# The plan view's own module, plan.js and plan.wasm, loaded only when the view opens:
# the plan command's code that needs no cairo (its arguments, layout, figures, sheet
# and SVGs), built from src/plan/ as it is, behind plan_for_page.
set(KITE_WEB_PLAN_SOURCES plan_request plan_layout plan_figures plan_sheet plan_text
  plan_units plan_svg plan_document plan_page)
list(TRANSFORM KITE_WEB_PLAN_SOURCES PREPEND src/plan/)
list(TRANSFORM KITE_WEB_PLAN_SOURCES APPEND .cpp)
add_executable(plan ${KITE_WEB_PLAN_SOURCES})
target_link_libraries(plan PRIVATE kite_model kite_version)
target_compile_options(plan PRIVATE ${KITE_WARNINGS})
target_link_options(plan PRIVATE -fexceptions -sMODULARIZE=1 -sEXPORT_NAME=createPlan
  -sENVIRONMENT=web -sFILESYSTEM=0 -sALLOW_MEMORY_GROWTH=1
  -sEXPORTED_FUNCTIONS=_plan_for_page,_plan_choices_for_page
  -sEXPORTED_RUNTIME_METHODS=ccall -sINCOMING_MODULE_JS_API=locateFile)
set_target_properties(plan PROPERTIES SUFFIX .js RUNTIME_OUTPUT_DIRECTORY ${KITE_WEB_SITE})

# The numbers the page's script shares with the web host, written as a script from the
# host's headers by a small program for this machine.
set(KITE_WEB_CONSTANTS_HEADERS src/host/host.h src/web/web_keys.h src/web/web_keyboard.h)
list(TRANSFORM KITE_WEB_CONSTANTS_HEADERS PREPEND ${CMAKE_SOURCE_DIR}/)
add_custom_command(OUTPUT ${KITE_WEB_PROGRAM}/page_constants.js
  COMMAND ${CMAKE_COMMAND} -E make_directory ${KITE_WEB_PROGRAM}
  COMMAND ${KITE_BUILD_MACHINE_CXX} -std=c++20 -I${CMAKE_SOURCE_DIR}/src
    ${CMAKE_SOURCE_DIR}/src/web/web_page_constants_main.cpp
    -o ${KITE_WEB_PROGRAM}/web-page-constants
  COMMAND ${KITE_WEB_PROGRAM}/web-page-constants ${KITE_WEB_PROGRAM}/page_constants.js
  DEPENDS ${CMAKE_SOURCE_DIR}/src/web/web_page_constants_main.cpp ${KITE_WEB_CONSTANTS_HEADERS}
  VERBATIM)

# The page around it: index.html with its style (page.css), its script and kite.js
# written in (web_inline.py); the rest copied as they are; the plan view's script and
# style are loaded with its module. The page's script is its parts, one job to a file,
# joined in this order (page_state.js says what each does).
find_program(KITE_BUILD_MACHINE_PYTHON NAMES python3 REQUIRED NO_CMAKE_FIND_ROOT_PATH)
set(KITE_WEB_PAGE_PARTS page_state.js page_loading.js page_run.js page_canvas.js
  page_sound.js page_keys.js page_bar.js page_typing.js page_touch.js page_reader.js
  page_plan.js page_start.js)
list(JOIN KITE_WEB_PAGE_PARTS "," KITE_WEB_PAGE_SCRIPT)
set(KITE_WEB_PAGE_SOURCES index.html page.css ${KITE_WEB_PAGE_PARTS})
list(TRANSFORM KITE_WEB_PAGE_SOURCES PREPEND ${CMAKE_SOURCE_DIR}/src/web/)
list(APPEND KITE_WEB_PAGE_SOURCES ${KITE_WEB_PROGRAM}/page_constants.js)
add_custom_command(OUTPUT ${KITE_WEB_SITE}/index.html
  COMMAND ${KITE_BUILD_MACHINE_PYTHON} ${CMAKE_SOURCE_DIR}/src/web/web_inline.py
    --page-script=page_constants.js,${KITE_WEB_PAGE_SCRIPT}
    ${KITE_WEB_SITE}/index.html ${CMAKE_SOURCE_DIR}/src/web ${KITE_WEB_PROGRAM}
  DEPENDS kite ${KITE_WEB_PAGE_SOURCES} ${CMAKE_SOURCE_DIR}/src/web/web_inline.py VERBATIM)
set(KITE_WEB_PAGE_FILES manifest.webmanifest plan_view.js plan_view.css)
# Files that earlier builds put in the site and that it no longer has, so that a site
# built over an older one publishes nothing stale.
file(REMOVE ${KITE_WEB_SITE}/page.js ${KITE_WEB_SITE}/page.css ${KITE_WEB_SITE}/kite.js)
foreach(file ${KITE_WEB_PAGE_FILES})
  configure_file(src/web/${file} ${KITE_WEB_SITE}/${file} COPYONLY)
endforeach()
# The notices the site is published with: kite.wasm embeds the console font's glyphs.
set(KITE_WEB_NOTICES LICENSE THIRD-PARTY)
foreach(file ${KITE_WEB_NOTICES})
  configure_file(${file} ${KITE_WEB_SITE}/${file} COPYONLY)
endforeach()

# The icons (the favicon, the touch icon, the install icons), drawn from the title
# screen by the frames tool built for this machine, which scripts/web.sh passes: the
# native tool is no target of this build.
if(NOT KITE_FRAMES_TOOL)
  message(FATAL_ERROR "KITE_FRAMES_TOOL: the native tessary-kite-frames (scripts/web.sh)")
endif()
set(KITE_WEB_ICONS)
foreach(icon "favicon.png;--icon;32" "apple-touch-icon.png;--icon;180"
    "icon-192.png;--icon;192" "icon-512.png;--icon;512"
    "icon-maskable-512.png;--maskable-icon;512")
  list(GET icon 0 name)
  list(GET icon 1 option)
  list(GET icon 2 size)
  add_custom_command(OUTPUT ${KITE_WEB_SITE}/${name}
    COMMAND ${KITE_FRAMES_TOOL} ${option} ${size} ${KITE_WEB_SITE}/${name}
    DEPENDS ${KITE_FRAMES_TOOL} VERBATIM)
  list(APPEND KITE_WEB_ICONS ${name})
endforeach()

# The service worker, with the files it caches for the page offline and a cache name
# from their content; and the page as one file for opening from the disk.
set(KITE_WEB_CACHED index.html ${KITE_WEB_PAGE_FILES} ${KITE_WEB_NOTICES} kite.wasm plan.js
  plan.wasm ${KITE_WEB_ICONS})
list(TRANSFORM KITE_WEB_CACHED PREPEND ${KITE_WEB_SITE}/ OUTPUT_VARIABLE KITE_WEB_CACHED_PATHS)
add_custom_command(OUTPUT ${KITE_WEB_SITE}/sw.js
  COMMAND ${KITE_BUILD_MACHINE_PYTHON} ${CMAKE_SOURCE_DIR}/src/web/web_service_worker.py
    ${CMAKE_SOURCE_DIR}/src/web/sw.js ${KITE_WEB_SITE}/sw.js ${KITE_WEB_SITE} ${KITE_WEB_CACHED}
  DEPENDS kite plan ${KITE_WEB_CACHED_PATHS} ${CMAKE_SOURCE_DIR}/src/web/sw.js
    ${CMAKE_SOURCE_DIR}/src/web/web_service_worker.py VERBATIM)
add_custom_command(OUTPUT ${KITE_WEB_SITE}/tessary-kite.html
  COMMAND ${KITE_BUILD_MACHINE_PYTHON} ${CMAKE_SOURCE_DIR}/src/web/web_inline.py --single-file
    --page-script=page_constants.js,${KITE_WEB_PAGE_SCRIPT} ${KITE_WEB_SITE}/tessary-kite.html
    ${CMAKE_SOURCE_DIR}/src/web ${KITE_WEB_PROGRAM} ${KITE_WEB_SITE}
  DEPENDS kite ${KITE_WEB_PAGE_SOURCES} ${KITE_WEB_CACHED_PATHS}
    ${CMAKE_SOURCE_DIR}/src/web/web_inline.py VERBATIM)
add_custom_target(kite_site ALL DEPENDS ${KITE_WEB_SITE}/sw.js ${KITE_WEB_SITE}/tessary-kite.html)

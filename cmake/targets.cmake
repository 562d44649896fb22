# A folder with a CMakeLists.txt is one target, made of the .cpp files in it and in those of its
# subfolders that have no CMakeLists.txt of their own.

include(GoogleTest)

# Builds the test programs that the thread sanitizer runs, and nothing else.
add_custom_target(threaded_tests)

function(voravelle_add_folders)
  file(GLOB_RECURSE lists CONFIGURE_DEPENDS
       src/CMakeLists.txt tools/CMakeLists.txt tests/CMakeLists.txt bench/CMakeLists.txt)
  list(FILTER lists EXCLUDE REGEX "/node_modules/")
  foreach(list IN LISTS lists)
    cmake_path(GET list PARENT_PATH folder)
    # Outputs go under obj/, which leaves the top of the build folder to the programs.
    cmake_path(RELATIVE_PATH folder BASE_DIRECTORY ${PROJECT_SOURCE_DIR} OUTPUT_VARIABLE relative)
    add_subdirectory(${folder} obj/${relative})
  endforeach()
endfunction()

function(voravelle_folder_sources out)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} *.cpp)
  file(GLOB_RECURSE lists RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} CMakeLists.txt)
  list(REMOVE_ITEM lists CMakeLists.txt)
  foreach(list IN LISTS lists)
    cmake_path(GET list PARENT_PATH folder)
    list(FILTER sources EXCLUDE REGEX "^${folder}/")
  endforeach()
  set(${out} ${sources} PARENT_SCOPE)
endfunction()

# voravelle_library(name [PUBLIC targets...] [PRIVATE targets...] [EXCLUDE files...])
function(voravelle_library name)
  cmake_parse_arguments(ARG "" "" "PUBLIC;PRIVATE;EXCLUDE" ${ARGN})
  voravelle_folder_sources(sources)
  list(REMOVE_ITEM sources "" ${ARG_EXCLUDE})
  add_library(${name} STATIC ${sources})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(${name} PUBLIC ${ARG_PUBLIC} PRIVATE ${ARG_PRIVATE})
endfunction()

# voravelle_program(name targets...)
function(voravelle_program name)
  voravelle_folder_sources(sources)
  add_executable(${name} ${sources})
  target_link_libraries(${name} PRIVATE ${ARGN})
endfunction()

# voravelle_tests(name [THREADED] targets...). THREADED tests also run under the thread sanitizer.
function(voravelle_tests name)
  cmake_parse_arguments(ARG "THREADED" "" "" ${ARGN})
  voravelle_program(${name} ${ARG_UNPARSED_ARGUMENTS} test_support GTest::gmock_main)
  # Optimising assertions doubles the build's time and gains nothing.
  target_compile_options(${name} PRIVATE -O0)
  set(label plain)
  if(ARG_THREADED)
    set(label threaded)
    add_dependencies(threaded_tests ${name})
  endif()
  gtest_discover_tests(${name} TEST_PREFIX ${name}. NO_PRETTY_VALUES DISCOVERY_TIMEOUT 60
                       PROPERTIES LABELS ${label})
endfunction()

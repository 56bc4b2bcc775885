# A module is a library made of every .cpp in one source folder.
function(kagerou_module name dir)
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${dir}/*.cpp)
  kagerou_make_library(${name} "${sources}")
endfunction()

# Same, taking the folder's subfolders too; EXCLUDE names files left out.
function(kagerou_module_recursive name dir)
  cmake_parse_arguments(ARG "" "" "EXCLUDE" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${dir}/*.cpp)
  foreach(ex ${ARG_EXCLUDE})
    list(REMOVE_ITEM sources ${CMAKE_SOURCE_DIR}/${ex})
  endforeach()
  kagerou_make_library(${name} "${sources}")
endfunction()

function(kagerou_make_library name sources)
  add_library(${name} STATIC ${sources})
  target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR}/src)
endfunction()

# Every folder under tests/ is one test program; tests/<area>/CMakeLists.txt,
# when present, may add to it (extra libraries, data dependencies).
function(kagerou_test_suite dir)
  get_filename_component(area ${dir} NAME)
  if(area STREQUAL "support")  # shared by every suite, not a suite itself
    return()
  endif()
  file(GLOB sources CONFIGURE_DEPENDS ${dir}/*.cpp)
  if(NOT sources)
    return()
  endif()
  set(target test_${area})
  add_executable(${target} ${sources} ${CMAKE_SOURCE_DIR}/tests/support/headless_env.cpp)
  # A suite links only the modules it tests, so it shows they stand on
  # their own and builds without the rest of the game.
  set(libs game)
  if(area STREQUAL "platform" OR area STREQUAL "render" OR area STREQUAL "audio")
    set(libs platform)
  elseif(area STREQUAL "archive")
    set(libs archive)
  elseif(area STREQUAL "display" OR area STREQUAL "text")
    set(libs display text archive)
  elseif(area STREQUAL "physics")
    set(libs physics platform)
  endif()
  target_link_libraries(${target} PRIVATE ${libs} GTest::gtest GTest::gtest_main GTest::gmock)
  target_include_directories(${target} PRIVATE ${dir} ${CMAKE_SOURCE_DIR}/tests)
  target_compile_definitions(${target} PRIVATE
    KAGEROU_SOURCE_DIR="${CMAKE_SOURCE_DIR}"
    KAGEROU_BINARY_DIR="${CMAKE_BINARY_DIR}"
    KAGEROU_DATAPAK="${KAGEROU_DATAPAK}"
    KAGEROU_GAME_DIR="${KAGEROU_GAME_DIR}"
    KAGEROU_ARTEFACT_DIR="${CMAKE_BINARY_DIR}/artefacts")
  if(EXISTS ${dir}/CMakeLists.txt)
    include(${dir}/CMakeLists.txt)
  endif()
  gtest_discover_tests(${target}
    WORKING_DIRECTORY ${CMAKE_BINARY_DIR}
    PROPERTIES TIMEOUT 300
    DISCOVERY_TIMEOUT 60)
endfunction()

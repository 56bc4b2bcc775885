# libFuzzer targets: every tests/<area>/fuzz/<name>_fuzz.cpp becomes fuzz_<name>,
# with its seed corpus in corpus/<name> made from Data.pak and tests/hostile.
# scripts/fuzz runs them.
set(KAGEROU_CORPUS_DIR ${CMAKE_BINARY_DIR}/corpus)

add_executable(fuzz_seeds ${CMAKE_SOURCE_DIR}/tests/support/fuzz_seeds.cpp)
target_link_libraries(fuzz_seeds PRIVATE archive pakwriter_core)
target_link_options(fuzz_seeds PRIVATE -fsanitize=fuzzer-no-link)

add_custom_target(fuzz_corpus
  COMMAND ${CMAKE_COMMAND} -E rm -rf ${KAGEROU_CORPUS_DIR}
  COMMAND fuzz_seeds ${KAGEROU_DATAPAK} ${CMAKE_SOURCE_DIR}/tests/hostile ${KAGEROU_CORPUS_DIR}
  COMMENT "Seeding the fuzz corpora"
  VERBATIM)
add_dependencies(fuzz_corpus datapak)

add_custom_target(fuzzers ALL)
add_dependencies(fuzzers fuzz_corpus)
file(GLOB KAGEROU_FUZZ_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/*/fuzz/*_fuzz.cpp)
foreach(fuzz_src ${KAGEROU_FUZZ_SOURCES})
  get_filename_component(fuzz_name ${fuzz_src} NAME_WE)
  string(REGEX REPLACE "_fuzz$" "" fuzz_name ${fuzz_name})
  add_executable(fuzz_${fuzz_name} ${fuzz_src})
  target_link_libraries(fuzz_${fuzz_name} PRIVATE game)
  target_include_directories(fuzz_${fuzz_name} PRIVATE ${CMAKE_SOURCE_DIR}/tests)
  target_compile_definitions(fuzz_${fuzz_name} PRIVATE KAGEROU_DATAPAK="${KAGEROU_DATAPAK}")
  target_link_options(fuzz_${fuzz_name} PRIVATE -fsanitize=fuzzer)
  add_dependencies(fuzzers fuzz_${fuzz_name})
endforeach()

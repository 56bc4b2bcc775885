# Packs everything the content generators staged into the game's Data.pak.
# Generators add their targets with: set_property(GLOBAL APPEND PROPERTY KAGEROU_CONTENT_TARGETS <target>)
if(KAGEROU_CONTENT AND TARGET pakwriter)
  get_property(content_targets GLOBAL PROPERTY KAGEROU_CONTENT_TARGETS)
  add_custom_target(datapak ALL
    COMMAND ${CMAKE_COMMAND} -E make_directory ${KAGEROU_CONTENT_DIR} ${KAGEROU_GAME_DIR}
    COMMAND pakwriter ${KAGEROU_CONTENT_DIR} ${KAGEROU_DATAPAK}
    COMMENT "Packing Data.pak"
    VERBATIM)
  if(content_targets)
    add_dependencies(datapak ${content_targets})
  endif()
endif()

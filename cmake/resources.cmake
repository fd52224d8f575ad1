# Copies the committed resource files (fonts, assets, credits, shaders) into the build tree's
# resource folder; rendered pictures are added by art/.
file(GLOB_RECURSE wimsel_static_resources CONFIGURE_DEPENDS
     RELATIVE ${CMAKE_SOURCE_DIR}
     ${CMAKE_SOURCE_DIR}/assets/*
     ${CMAKE_SOURCE_DIR}/fonts/*
     ${CMAKE_SOURCE_DIR}/scripts/*.glsl)
if(EXISTS ${CMAKE_SOURCE_DIR}/mitwirkende.txt)
    list(APPEND wimsel_static_resources mitwirkende.txt)
endif()

set(wimsel_resource_outputs)
foreach(rel IN LISTS wimsel_static_resources)
    set(out ${WIMSEL_RESOURCE_DIR}/${rel})
    add_custom_command(OUTPUT ${out}
                       COMMAND ${CMAKE_COMMAND} -E copy_if_different ${CMAKE_SOURCE_DIR}/${rel} ${out}
                       DEPENDS ${CMAKE_SOURCE_DIR}/${rel}
                       COMMENT "" VERBATIM)
    list(APPEND wimsel_resource_outputs ${out})
endforeach()
add_custom_target(resources ALL DEPENDS ${wimsel_resource_outputs})
file(MAKE_DIRECTORY ${WIMSEL_RESOURCE_DIR})

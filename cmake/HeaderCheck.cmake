# The check_headers target compiles every project header alone, without unity batches or precompiled headers: a header
# that uses what it does not include fails there, where a unity batch or a precompiled header would hide it. It is not
# part of the default build (a thousand small compiles); run it after changing includes:
#     cmake --build --preset windows --target check_headers
# The Windows build checks every header (those of the tests where it builds them); a native build the portable ones
# (rtl and xls, but the Windows API wrapper).

function(tallyvane_add_header_check)
    if(WIN32)
        set(folders rtl xls vcl ui upgrade app)
        set(libraries rtl xls_api vcl ui_core ui_data ui_editors ui_grid ui_pagecontrol upgrade app_main)
        if(TALLYVANE_TESTS)
            list(APPEND folders tests)
            list(APPEND libraries GTest::gtest)
        endif()
    else()
        set(folders rtl xls)
        set(libraries rtl xls_api)
    endif()
    list(TRANSFORM folders APPEND /*.h)
    file(GLOB_RECURSE headers RELATIVE ${PROJECT_SOURCE_DIR} CONFIGURE_DEPENDS ${folders})
    if(NOT WIN32)
        list(REMOVE_ITEM headers rtl/WindowsApi.h)
    endif()
    set(sources)
    foreach(header IN LISTS headers)
        string(MAKE_C_IDENTIFIER ${header} unit)
        set(source ${CMAKE_BINARY_DIR}/check_headers/${unit}.cpp)
        file(CONFIGURE OUTPUT ${source} CONTENT "#include \"${header}\"\n")
        list(APPEND sources ${source})
    endforeach()
    add_library(check_headers OBJECT EXCLUDE_FROM_ALL ${sources})
    set_target_properties(check_headers PROPERTIES UNITY_BUILD OFF)
    target_link_libraries(check_headers PRIVATE ${libraries})
endfunction()

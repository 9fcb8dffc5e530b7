# The sources of the component tour's window and pages, shared by the tour program (tests/tools) and the grid view
# benchmark, which times the tour's look bar (bench/).
set(TALLYVANE_TOUR_SOURCES
    ${CMAKE_SOURCE_DIR}/tests/tools/TourWindow.cpp
    ${CMAKE_SOURCE_DIR}/tests/tools/TourEditorPages.cpp
    ${CMAKE_SOURCE_DIR}/tests/tools/TourContainerPages.cpp
    ${CMAKE_SOURCE_DIR}/tests/tools/TourGridPage.cpp
    ${CMAKE_SOURCE_DIR}/tests/tools/TourSalesRecords.cpp
    ${CMAKE_SOURCE_DIR}/tests/tools/GridMasterDetailGallery.cpp
    ${CMAKE_SOURCE_DIR}/tests/tools/ButtonGallery.cpp
    ${CMAKE_SOURCE_DIR}/tests/tools/CalculatorGallery.cpp
    ${CMAKE_SOURCE_DIR}/tests/tools/FilterControlGallery.cpp
    ${CMAKE_SOURCE_DIR}/tests/tools/ImageEditorsGallery.cpp
    ${CMAKE_SOURCE_DIR}/tests/tools/ListBoxGallery.cpp
    ${CMAKE_SOURCE_DIR}/tests/tools/MemoImageGallery.cpp
    ${CMAKE_SOURCE_DIR}/tests/tools/StatusBarGallery.cpp
    ${CMAKE_SOURCE_DIR}/tests/tools/TabsGallery.cpp
    ${CMAKE_SOURCE_DIR}/tests/tools/GalleryWindow.cpp
    ${CMAKE_SOURCE_DIR}/tests/support/ui/NavigatorTestHost.cpp)

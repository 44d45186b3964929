# Shared widgets: form widgets, notices, book cards, carousel, catalogue filter bar, wishlist
# button, app header and search box.
target_sources(velmora_app PRIVATE
    shared/widget/widget_enums.h
    shared/widget/failure_notice.cpp shared/widget/failure_notice.h
    shared/widget/tap_outside.h shared/widget/tap_outside.cpp
    shared/widget/year_input.h shared/widget/year_input.cpp
    shared/widget/book_text.h shared/widget/book_text.cpp
    shared/widget/widget_helpers.h shared/widget/widget_helpers.cpp
    shared/widget/sort_choice.h
    shared/widget/language_choice.h
    shared/widget/katalog_filter.h shared/widget/katalog_filter.cpp
    shared/widget/qr_image.h shared/widget/qr_image.cpp
    shared/widget/accessible_quick_item.h
    shared/widget/atspi_state_signal.h
    shared/widget/focus_visibility.h shared/widget/focus_visibility.cpp
    shared/widget/first_node.h shared/widget/first_node.cpp
)

# The accessible interfaces derive from Qt Quick's own classes, whose headers are private (Debian:
# qt6-declarative-private-dev), and the AT-SPI signals go out on the bus of Qt's AT-SPI bridge,
# private too (qt6-base-private-dev): these units alone see them, so the rest of the library keeps
# its flags and its cached objects.
add_library(velmora_accessible OBJECT shared/widget/accessible_quick_item.cpp
    shared/widget/atspi_state_signal.cpp)
set_target_properties(velmora_accessible PROPERTIES POSITION_INDEPENDENT_CODE ON
    CXX_VISIBILITY_PRESET hidden VISIBILITY_INLINES_HIDDEN ON)
target_compile_definitions(velmora_accessible PRIVATE VELMORA_APP_BUILD QT_NO_CAST_FROM_ASCII)
target_include_directories(velmora_accessible PRIVATE ${CMAKE_CURRENT_SOURCE_DIR})
target_link_libraries(velmora_accessible PRIVATE Qt6::Quick Qt6::QuickPrivate Qt6::GuiPrivate
    velmora_warnings)
if(CMAKE_SYSTEM_NAME STREQUAL "Linux")
    target_link_libraries(velmora_accessible PRIVATE Qt6::DBus)
endif()
target_sources(velmora_app PRIVATE $<TARGET_OBJECTS:velmora_accessible>)

qt_target_qml_sources(velmora_app QML_FILES
    shared/widget/PullToRefresh.qml
    shared/widget/BookGrid.qml
    shared/widget/AppButton.qml
    shared/widget/Spinner.qml
    shared/widget/AppTextField.qml
    shared/widget/AppDivider.qml
    shared/widget/EmptyList.qml
    shared/widget/NoticeHost.qml
    shared/widget/Scrim.qml
    shared/widget/FocusReveal.qml
    shared/widget/ModalPopup.qml
    shared/widget/PickerWheel.qml
    shared/widget/SpokenNotice.qml
    shared/widget/BottomSheet.qml
    shared/widget/KatalogFilterChip.qml
    shared/widget/TahunField.qml
    shared/widget/KatalogSortSheet.qml
    shared/widget/KatalogFilterSheet.qml
    shared/widget/KatalogFilterBar.qml
    shared/widget/WishlistButton.qml
    shared/widget/RoundedCorners.qml
    shared/widget/DiscountRibbon.qml
    shared/widget/BookCover.qml
    shared/widget/BookPriceRow.qml
    shared/widget/BookCard.qml
    shared/widget/BookCardHorz.qml
    shared/widget/BookCardSkeleton.qml
    shared/widget/BookCoverCarousel.qml
    shared/widget/Panah.qml
    shared/widget/KategoriBadge.qml
    shared/widget/AppHeader.qml
    shared/widget/SearchBox.qml
    shared/widget/AppBar.qml
    shared/widget/AppBarAction.qml
    shared/widget/TextLink.qml
    shared/widget/ErrorBox.qml
    shared/widget/RoundLogo.qml
    shared/widget/AppComboBox.qml
    shared/widget/FocusRing.qml
    shared/widget/Clickable.qml
    shared/widget/ClickSupport.qml
    shared/widget/AppText.qml
    shared/widget/AppHeading.qml
    shared/widget/FieldLabel.qml
)

target_sources(velmora_app PRIVATE
    shared/widget/tinted_svg_provider.h shared/widget/tinted_svg_provider.cpp)
qt_target_qml_sources(velmora_app QML_FILES
    shared/widget/TintedIcon.qml)

# The developer pages: the design foundations, the component gallery and their language switch.
zelvo_add_sources(zelvo_app
  SOURCES
    dev_foundations.cpp
    dev_foundations.h
    dev_locale_toggle_model.cpp
    dev_locale_toggle_model.h
    dev_page_model.cpp
    dev_page_model.h
    foundations_text.cpp
    foundations_text.h
    gallery_samples.cpp
    gallery_samples.h
    gallery_view_model.cpp
    gallery_view_model.h
  QML
    qml/DevAppBar.qml
    qml/DevGrid.qml
    qml/DevLocaleToggle.qml
    qml/DevScroll.qml
    qml/FoundationsColors.qml
    qml/FoundationsGlassDemo.qml
    qml/FoundationsHeader.qml
    qml/FoundationsIcons.qml
    qml/FoundationsMotion.qml
    qml/FoundationsPreviewScreen.qml
    qml/FoundationsSection.qml
    qml/FoundationsShape.qml
    qml/FoundationsType.qml
    qml/GalleryButtonsKit.qml
    qml/GalleryChipsKit.qml
    qml/GalleryDialogKit.qml
    qml/GalleryInputsKit.qml
    qml/GalleryKit.qml
    qml/GalleryLab.qml
    qml/GalleryLoadersKit.qml
    qml/GalleryMediaKit.qml
    qml/GalleryMicroKit.qml
    qml/GalleryNavigationKit.qml
    qml/GalleryScreen.qml
    qml/GallerySheetKit.qml
    qml/GallerySnackKit.qml
    qml/GalleryWrap.qml)

# The gallery's demo pictures (see assets/demo/generate_pictures.py), read as "assets/demo/…".
set(zelvo_demo_assets_dir "${PROJECT_SOURCE_DIR}/assets/demo")
set(zelvo_demo_pictures
  b-neon.jpg b-signal.jpg b-stadium.jpg e-1.jpg p-avar.jpg p-irontide.jpg p-meridian.jpg
  p-northbound.jpg)
list(TRANSFORM zelvo_demo_pictures PREPEND "${zelvo_demo_assets_dir}/")
qt_add_resources(zelvo_app zelvo_demo_pictures
  PREFIX /zelvo/assets/demo
  BASE "${zelvo_demo_assets_dir}"
  FILES ${zelvo_demo_pictures})

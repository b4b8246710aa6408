# The onboarding screen: its view-model, its page rules and its view with the illustrations.
set(zelvo_onboarding_dir "${CMAKE_CURRENT_LIST_DIR}")
target_sources(zelvo_app PRIVATE
  "${zelvo_onboarding_dir}/onboarding_art.cpp"
  "${zelvo_onboarding_dir}/onboarding_art.h"
  "${zelvo_onboarding_dir}/onboarding_pages.cpp"
  "${zelvo_onboarding_dir}/onboarding_pages.h"
  "${zelvo_onboarding_dir}/onboarding_view_model.cpp"
  "${zelvo_onboarding_dir}/onboarding_view_model.h")
# The QML type registration includes each QML type's header by its bare name.
target_include_directories(zelvo_app PRIVATE "${zelvo_onboarding_dir}")
set(zelvo_onboarding_qml
  "${zelvo_onboarding_dir}/qml/OnboardingArtConnect.qml"
  "${zelvo_onboarding_dir}/qml/OnboardingArtLibrary.qml"
  "${zelvo_onboarding_dir}/qml/OnboardingArtResume.qml"
  "${zelvo_onboarding_dir}/qml/OnboardingDots.qml"
  "${zelvo_onboarding_dir}/qml/OnboardingGlassChip.qml"
  "${zelvo_onboarding_dir}/qml/OnboardingHeartBadge.qml"
  "${zelvo_onboarding_dir}/qml/OnboardingMockField.qml"
  "${zelvo_onboarding_dir}/qml/OnboardingRise.qml"
  "${zelvo_onboarding_dir}/qml/OnboardingScreen.qml"
  )
foreach(file IN LISTS zelvo_onboarding_qml)
  get_filename_component(alias "${file}" NAME)
  set_source_files_properties("${file}" PROPERTIES QT_RESOURCE_ALIAS "${alias}")
endforeach()
qt_target_qml_sources(zelvo_app QML_FILES ${zelvo_onboarding_qml})

# The illustrations' pictures (see assets/onboarding/README.md), read as "assets/onboarding/…".
set(zelvo_onboarding_assets_dir "${PROJECT_SOURCE_DIR}/assets/onboarding")
set(zelvo_onboarding_pictures
  b-hollow.jpg b-stadium.jpg p-hollow.jpg p-meridian.jpg p-neon.jpg)
list(TRANSFORM zelvo_onboarding_pictures PREPEND "${zelvo_onboarding_assets_dir}/")
qt_add_resources(zelvo_app zelvo_onboarding_pictures
  PREFIX /zelvo/assets/onboarding
  BASE "${zelvo_onboarding_assets_dir}"
  FILES ${zelvo_onboarding_pictures})

# The onboarding screen: its view-model, its page rules and its view with the illustrations.
zelvo_add_sources(zelvo_app
  SOURCES
    onboarding_art.cpp
    onboarding_art.h
    onboarding_pages.cpp
    onboarding_pages.h
    onboarding_view_model.cpp
    onboarding_view_model.h
  QML
    qml/OnboardingArtConnect.qml
    qml/OnboardingArtLibrary.qml
    qml/OnboardingArtResume.qml
    qml/OnboardingDots.qml
    qml/OnboardingGlassChip.qml
    qml/OnboardingHeartBadge.qml
    qml/OnboardingMockField.qml
    qml/OnboardingRise.qml
    qml/OnboardingScreen.qml)

# The illustrations' pictures (see assets/onboarding/README.md), read as "assets/onboarding/…".
set(zelvo_onboarding_assets_dir "${PROJECT_SOURCE_DIR}/assets/onboarding")
set(zelvo_onboarding_pictures
  b-hollow.jpg b-stadium.jpg p-hollow.jpg p-meridian.jpg p-neon.jpg)
list(TRANSFORM zelvo_onboarding_pictures PREPEND "${zelvo_onboarding_assets_dir}/")
qt_add_resources(zelvo_app zelvo_onboarding_pictures
  PREFIX /zelvo/assets/onboarding
  BASE "${zelvo_onboarding_assets_dir}"
  FILES ${zelvo_onboarding_pictures})

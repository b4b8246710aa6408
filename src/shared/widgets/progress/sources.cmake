# Progress bars, loaders and skeletons, with the shimmer clock that the skeletons share.
zelvo_add_sources(zelvo_app
  SOURCES
    progress_math.cpp
    progress_math.h
    shimmer_clock.cpp
    shimmer_clock.h
    shimmer_scope.cpp
    shimmer_scope.h
    zv_progress_math.cpp
    zv_progress_math.h
  QML
    qml/ZvEqualizer.qml
    qml/ZvLiveDot.qml
    qml/ZvLoaderLoop.qml
    qml/ZvOrbitLoader.qml
    qml/ZvProgressBar.qml
    qml/ZvShimmerBand.qml
    qml/ZvSkeleton.qml
    qml/ZvSpinner.qml)


# The tests of the effects controls.
if(ZELVO_GUI)
  zelvo_add_screen_test(shared_widgets_effects_tests
    shared/widgets/effects/hollow_nine_patch_test.cpp
    shared/widgets/effects/radial_backdrop_test.cpp
    shared/widgets/effects/rounded_clip_picture_test.cpp
    shared/widgets/effects/shadow_painter_test.cpp
    shared/widgets/effects/effects_screen_test.cpp
    shared/widgets/effects/hollow_shadow_picture_test.cpp
    shared/widgets/effects/canvas_blur_picture_test.cpp
    shared/widgets/effects/shadow_batch_picture_test.cpp
    OPENGL_ONLY "*HollowShadowPictureTest.*:*CanvasBlurPictureTest.*:*ShadowBatch*PictureTest.*")

  # Hollow shadows, rounded clips and blurs are drawn by graphics APIs only: their pictures are
  # checked on the OpenGL scene graph.
  zelvo_add_opengl_lane(shared_widgets_effects_opengl_tests shared_widgets_effects_tests
    CASES "*HollowShadowPictureTest.*:RoundedClipPictureTest.*:*CanvasBlurPictureTest.*:*ShadowBatch*PictureTest.*")
endif()

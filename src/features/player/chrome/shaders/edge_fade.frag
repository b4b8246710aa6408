#version 440

// Fades the source out towards its left and right edges: over the `leftFade` and `rightFade`
// shares of its width (0 for a sharp edge), so that a scrolled strip shows that it goes on.

layout(location = 0) in vec2 qt_TexCoord0;
layout(location = 0) out vec4 fragColor;

layout(std140, binding = 0) uniform buf {
    mat4 qt_Matrix;
    float qt_Opacity;
    float leftFade;
    float rightFade;
};

layout(binding = 1) uniform sampler2D source;

float ramp(float distance, float fade) {
    return fade > 0.0 ? smoothstep(0.0, fade, distance) : 1.0;
}

void main() {
    float alpha = ramp(qt_TexCoord0.x, leftFade) * ramp(1.0 - qt_TexCoord0.x, rightFade);
    fragColor = texture(source, qt_TexCoord0) * alpha * qt_Opacity;
}

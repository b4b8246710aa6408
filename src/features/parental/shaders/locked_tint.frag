#version 440

// A locked channel's logo: a warm, desaturated tint of the source by a fixed colour matrix, its
// alpha kept.

layout(location = 0) in vec2 qt_TexCoord0;
layout(location = 0) out vec4 fragColor;

layout(std140, binding = 0) uniform buf {
    mat4 qt_Matrix;
    float qt_Opacity;
};

layout(binding = 1) uniform sampler2D source;

void main() {
    vec4 color = texture(source, qt_TexCoord0);
    vec3 straight = color.a > 0.0 ? color.rgb / color.a : vec3(0.0);
    vec3 tinted = vec3(dot(straight, vec3(0.57, 0.34, 0.09)),
                       dot(straight, vec3(0.17, 0.74, 0.09)),
                       dot(straight, vec3(0.17, 0.34, 0.49)));
    fragColor = vec4(tinted * color.a, color.a) * qt_Opacity;
}

#version 440

// The source cut to a rounded rectangle of `size` pixels with corners of `radius`, its edge
// antialiased over a pixel. The pixel reads the source at `origin` + its position × `extent`
// (0 and 1 show the source as it lies). With an `alpha` of 0 or more the source's own alpha is
// replaced by it: an opaque picture drawn at that opacity, whose alpha channel cannot be trusted (a
// video picture may leave its padding byte at 0).

layout(location = 0) in vec2 qt_TexCoord0;
layout(location = 0) out vec4 fragColor;

layout(std140, binding = 0) uniform buf {
    mat4 qt_Matrix;
    float qt_Opacity;
    vec2 size;
    float radius;
    float alpha;
    vec2 origin;
    vec2 extent;
};

layout(binding = 1) uniform sampler2D source;

float coverage(vec2 position) {
    vec2 middle = size * 0.5;
    vec2 corner = abs(position - middle) - (middle - vec2(radius));
    float distance = length(max(corner, 0.0)) + min(max(corner.x, corner.y), 0.0) - radius;
    return clamp(0.5 - distance, 0.0, 1.0);
}

void main() {
    vec4 color = texture(source, origin + qt_TexCoord0 * extent);
    if (alpha >= 0.0) {
        color.a = alpha;
    }
    fragColor = color * coverage(qt_TexCoord0 * size) * qt_Opacity;
}

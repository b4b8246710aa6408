#version 440

// One pass of the frosted glass's Gaussian blur, along `texelStep`, with linear sampling: each
// pair of neighbouring texels is read at once, between them, weighted by both.

layout(location = 0) in vec2 qt_TexCoord0;
layout(location = 0) out vec4 fragColor;

layout(std140, binding = 0) uniform buf {
    mat4 qt_Matrix;
    float qt_Opacity;
    vec2 texelStep;
    float sigma;
};

layout(binding = 1) uniform sampler2D source;

// Pairs of texels on each side: reaches 32 texels, three deviations of a sigma of 10.
const int kPairs = 16;

// The Gaussian's weights come from a recurrence instead of an exponential per texel: the weight of
// texel n + 1 is that of texel n times e^(-(2n + 1) / 2 sigma^2), and that factor itself shrinks
// by e^(-1 / sigma^2) from one texel to the next. One exponential per pixel, the rest products.
vec4 blurred(vec2 at) {
    vec4 sum = texture(source, at);
    float total = 1.0;
    float step = exp(-0.5 / (sigma * sigma));
    float shrink = step * step;
    float weight = 1.0;
    for (int pair = 0; pair < kPairs; ++pair) {
        float near = float(2 * pair + 1);
        // Beyond three sigma the Gaussian holds less than 0.3 % of its weight.
        if (near > 3.0 * sigma) {
            break;
        }
        float far = near + 1.0;
        weight *= step;
        step *= shrink;
        float nearWeight = weight;
        weight *= step;
        step *= shrink;
        float farWeight = weight;
        float pairWeight = nearWeight + farWeight;
        vec2 offset = texelStep * ((near * nearWeight + far * farWeight) / pairWeight);
        sum += pairWeight * (texture(source, at + offset) + texture(source, at - offset));
        total += 2.0 * pairWeight;
    }
    return sum / total;
}

void main() {
    vec4 color = sigma > 0.0 ? blurred(qt_TexCoord0) : texture(source, qt_TexCoord0);
    fragColor = color * qt_Opacity;
}

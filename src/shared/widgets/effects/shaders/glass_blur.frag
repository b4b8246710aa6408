#version 440

// One pass of the frosted glass's Gaussian blur, along `texelStep`, with linear sampling: each
// pair of neighbouring texels is read at once, between them, weighted by both. A pass drawn at the
// source's resolution has its pixels on the source's texels (`phase` 0); one with half as many
// pixels along the way it blurs has them between two texels (`phase` 0.5), keeping every other
// texel of the blurred picture.

layout(location = 0) in vec2 qt_TexCoord0;
layout(location = 0) out vec4 fragColor;

layout(std140, binding = 0) uniform buf {
    mat4 qt_Matrix;
    float qt_Opacity;
    vec2 texelStep;
    float sigma;
    float phase;
};

layout(binding = 1) uniform sampler2D source;

// Pairs of texels on each side: reaches 32 texels, three deviations of a sigma of 10.
const int kPairs = 16;

// The texels lie `phase`, `phase` + 1, … texels from the pixel on either side. Their Gaussian
// weights come from a recurrence instead of an exponential per texel: the weight at distance d + 1
// is that at d times e^(-(2d + 1) / 2 sigma^2), and that factor itself shrinks by e^(-1 / sigma^2)
// from one texel to the next.
vec4 blurred(vec2 at) {
    float spread = 2.0 * sigma * sigma;
    float weight = exp(-phase * phase / spread);
    float step = exp(-(2.0 * phase + 1.0) / spread);
    float shrink = exp(-2.0 / spread);
    float near = phase;
    vec4 sum = vec4(0.0);
    float total = 0.0;
    if (phase == 0.0) {
        // The texel under the pixel counts once.
        sum = texture(source, at);
        total = 1.0;
        weight *= step;
        step *= shrink;
        near = 1.0;
    }
    for (int pair = 0; pair < kPairs; ++pair) {
        // Beyond three sigma the Gaussian holds less than 0.3 % of its weight.
        if (near > 3.0 * sigma) {
            break;
        }
        float far = near + 1.0;
        float nearWeight = weight;
        weight *= step;
        step *= shrink;
        float farWeight = weight;
        weight *= step;
        step *= shrink;
        float pairWeight = nearWeight + farWeight;
        vec2 offset = texelStep * ((near * nearWeight + far * farWeight) / pairWeight);
        sum += pairWeight * (texture(source, at + offset) + texture(source, at - offset));
        total += 2.0 * pairWeight;
        near += 2.0;
    }
    return sum / total;
}

void main() {
    vec4 color = sigma > 0.0 ? blurred(qt_TexCoord0) : texture(source, qt_TexCoord0);
    fragColor = color * qt_Opacity;
}

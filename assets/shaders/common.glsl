// Put before every shader. Uniforms that begin with "_" are material properties; the others are the engine's.
precision highp float;

layout(std140) uniform View {
    mat4 viewProjection;
    mat4 toShadowMap;
    vec4 eye;
    vec4 toSun;
    vec4 sunColor;
    vec4 ambientSky;
    vec4 ambientEquator;
    vec4 ambientGround;
    vec4 skyZenith;
    vec4 fog;     // The colour, and the density per metre.
    vec4 shadow;  // x: how far apart the samples of a soft shadow lie. y: 1 / (density * far plane)^2.
                  // z: how far a point is moved off its surface, along its normal, to be looked up in the shadow map.
};

vec3 Ambient(vec3 normal) {
    return mix(ambientEquator.rgb, normal.y > 0.0 ? ambientSky.rgb : ambientGround.rgb, abs(normal.y));
}

vec3 SkyColor(vec3 direction) {
    float low = 1.0 - max(direction.y, 0.0);
    return mix(skyZenith.rgb, fog.rgb, low * low * low);
}

// The share of a surface that shows through the air; `depth` is its distance times the density.
float Clearness(float depth) {
    float thickness = depth * depth;
    // Whatever the air, things fade out before the far plane cuts them off.
    float far = thickness * shadow.y;
    far *= far;
    return max(1.0 - far * far, 0.0) / (1.0 + thickness + thickness * thickness);
}

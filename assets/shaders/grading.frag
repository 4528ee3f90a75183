in vec2 uv;
out vec4 pixel;

uniform sampler2D _MainTex;
uniform sampler2D _Lookup;
uniform vec4 _Grading;  // Brightness, contrast, saturation, sharpness.
uniform float _Strength;

vec3 LookUp(vec3 color) {
    float side = float(textureSize(_Lookup, 0).y);
    vec3 cell = clamp(color, 0.0, 1.0) * (side - 1.0);
    vec2 at = (cell.rg + 0.5 + vec2(floor(cell.b) * side, 0.0)) / vec2(side * side, side);
    return mix(textureLod(_Lookup, at, 0.0).rgb, textureLod(_Lookup, at + vec2(1.0 / side, 0.0), 0.0).rgb, fract(cell.b));
}

void main() {
    vec3 color = texture(_MainTex, uv).rgb;
    vec3 around = (textureOffset(_MainTex, uv, ivec2(1, 1)).rgb + textureOffset(_MainTex, uv, ivec2(-1, -1)).rgb) * 0.5;
    color += (color - around) * _Grading.w;
#ifdef TEXTURED
    color = mix(color, LookUp(color), _Strength);
#endif
    color = mix(vec3(dot(color, vec3(0.3, 0.59, 0.11))), color, 1.0 + _Grading.z);
    pixel = vec4((color * (1.0 + _Grading.x) - 0.5) * (1.0 + _Grading.y) + 0.5, 1.0);
}

#ifdef FACES_CAMERA
flat in vec4 tint;
flat in float clearness;
#else
in vec4 tint;
#endif
in float fogDepth;
in vec2 uv;
in vec2 lightmapUv;
in vec3 skyLight;
in vec3 sunLight;
in vec3 worldPosition;
in vec3 worldNormal;
in vec3 shadowPosition;
out vec4 pixel;

uniform sampler2D _MainTex;
uniform sampler2D _BakedStickers;
uniform sampler2D _PreviewSticker;
uniform samplerCube _EnvCubemap;
uniform vec4 _Color;
uniform vec4 _PaintColor;
uniform vec4 _RimColor;
uniform vec4 _SpecColor;
uniform float _ReflectPower;
uniform float _Dirtiness;
uniform float _Gloss;
uniform float _Cutoff;
uniform float _Visiblity;
uniform float _Strength;

uniform highp sampler2DShadow shadowMap;
uniform sampler2D lightmap;
uniform vec3 lightmapLights[2];
uniform sampler2D cookie;
uniform mat4 toProjector;
uniform mat4 toCookie;
uniform vec4 lamps[6];  // For each of two: place and range, direction and cone, colour.

const vec3 kDirt = vec3(0.47, 0.41, 0.33);

float Sunlit() {
#ifdef SHADOWS
    vec2 apart = vec2(shadow.x, -shadow.x);
    float lit = 0.25 * (texture(shadowMap, shadowPosition + vec3(apart.xx, 0.0)) + texture(shadowMap, shadowPosition + vec3(apart.xy, 0.0)) +
                        texture(shadowMap, shadowPosition + vec3(apart.yx, 0.0)) + texture(shadowMap, shadowPosition + vec3(apart.yy, 0.0)));
    vec2 fromMiddle = abs(shadowPosition.xy - 0.5);
    return mix(lit, 1.0, clamp(max(fromMiddle.x, fromMiddle.y) * 12.0 - 5.0, 0.0, 1.0));
#else
    return 1.0;
#endif
}

vec3 Lamp(vec4 place, vec4 cone, vec4 color) {
    vec3 toLamp = place.xyz - worldPosition;
    float near = max(1.0 - length(toLamp) / place.w, 0.0);
    toLamp = normalize(toLamp);
    float inCone = clamp((dot(-toLamp, cone.xyz) - cone.w) * 6.0, 0.0, 1.0);
    return color.rgb * (near * near * inCone * clamp(dot(worldNormal, toLamp) * 0.8 + 0.2, 0.0, 1.0));
}

vec3 Lamps() {
#ifdef LAMPS
    vec4 inCookie = toCookie * vec4(worldPosition, 1.0);
    return Lamp(lamps[0], lamps[1], lamps[2]) * texture(cookie, inCookie.xy / max(inCookie.w, 0.01)).rgb + Lamp(lamps[3], lamps[4], lamps[5]);
#else
    return vec3(0.0);
#endif
}

vec3 Surroundings(vec3 direction) {
#ifdef CUBE
    return texture(_EnvCubemap, direction).rgb;
#else
    // The sky, with a band of cloud, over a dark and uneven skyline: edges are what make a surface look polished.
    float skyline = 0.05 + 0.13 * abs(fract(direction.x * 2.3 + abs(direction.z) * 1.3) - 0.5);
    float cloud = max(1.0 - abs(direction.y - 0.5 - 0.22 * direction.x * direction.z) * 7.0, 0.0);
    return mix(ambientGround.rgb * 0.4, SkyColor(direction) * 1.15 + cloud * cloud * 0.55, clamp((direction.y - skyline) * 22.0, 0.0, 1.0));
#endif
}

vec4 Over(vec4 below, vec4 above) { return vec4(mix(below.rgb, above.rgb, above.a), mix(below.a, 1.0, above.a)); }
// The same, for a picture whose colours are already multiplied by their alpha.
vec4 Under(vec4 below, vec4 above) {
    float alpha = mix(below.a, 1.0, above.a);
    return vec4((below.rgb * below.a * (1.0 - above.a) + above.rgb) / max(alpha, 0.001), alpha);
}

void main() {
    vec4 color = tint;
#ifdef PROJECTED
    vec3 inBox = (toProjector * vec4(worldPosition, 1.0)).xyz;
    vec3 inside = step(abs(inBox - 0.5), vec3(0.5));
    float facing = clamp(-normalize(mat3(toProjector) * worldNormal).z * 4.0, 0.0, 1.0);
    color = _Color * texture(_MainTex, inBox.xy);
    color.a *= inside.x * inside.y * inside.z * facing * _Strength;
#elif defined(TEXTURED)
    color *= texture(_MainTex, uv);
#endif
#ifdef CUTOUT
    if (color.a < _Cutoff) discard;
#endif

#ifdef SHINY
    vec3 normal = normalize(worldNormal);
    vec3 toEye = normalize(eye.xyz - worldPosition);
    float grazing = 1.0 - abs(dot(normal, toEye));
    float gloss = _Gloss;
    float glint = _Gloss;
#ifdef PAINT
    color.rgb *= mix(_PaintColor.rgb, _RimColor.rgb, smoothstep(0.35, 1.0, grazing));
    gloss = _ReflectPower;
    glint = _SpecColor.r * 1.4;
#endif
#ifdef STICKERS
    color = Under(Under(color, texture(_BakedStickers, uv)), texture(_PreviewSticker, uv));
#endif
#ifdef DIRT
    // Fine, faint grain: broad blotches of grime read as a camouflage paint job, not as dust.
    vec3 wave = sin(uv.xyx * vec3(347.0, 419.0, 563.0) + sin(uv.yxy * vec3(211.0, 157.0, 293.0)) * 1.7);
    float dirt = clamp(_Dirtiness * (0.6 + 0.035 * (wave.x + wave.y + wave.z) - 0.2 * normal.y), 0.0, 0.85);
    color = Over(color, vec4(kDirt, dirt));
    gloss *= 1.0 - dirt;
    glint *= 1.0 - dirt;
#endif
#endif

#ifdef PER_PIXEL
    float sunlit = Sunlit();
#ifdef LIGHTMAP
    // A shadow that is cast now is as dark as one that was baked, and no darker where the two meet.
#ifdef LIGHT_SHARES
    vec2 shares = texture(lightmap, lightmapUv).rg;
    vec3 baked = lightmapLights[0] * shares.r + lightmapLights[1] * shares.g;
#else
    vec3 baked = texture(lightmap, lightmapUv).rgb * 2.0;
#endif
#ifdef SHADOWS
    baked = mix(min(baked, skyLight), baked, sunlit);
#endif
    color.rgb *= baked + Lamps();
#else
    color.rgb *= skyLight + sunLight * sunlit + Lamps();
#endif
#endif

#ifdef SHINY
    vec3 mirrored = reflect(-toEye, normal);
    float reflection = gloss * (0.17 + 0.6 * grazing * grazing * grazing);
    color = Over(color, vec4(Surroundings(mirrored), reflection));
    float towardsSun = max(dot(mirrored, toSun.xyz), 0.0);
    color.rgb += sunColor.rgb * (sunlit * glint * pow(towardsSun, 8.0 + 110.0 * gloss) * (0.25 + gloss));
#endif

#ifdef FACES_CAMERA
    float clear = clearness;
#else
    float clear = Clearness(fogDepth);
#endif
#ifdef ADDITIVE
    pixel = vec4(color.rgb, color.a * clear);
#elif defined(BLENDED)
    pixel = vec4(mix(fog.rgb, color.rgb, clear), color.a * _Visiblity);
#else
    pixel = vec4(mix(fog.rgb, color.rgb, clear), 1.0);
#endif
}

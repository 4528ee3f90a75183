// Every mesh. Plain surfaces are lit here, once a vertex, since a software renderer pays dearly for each pixel.
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
layout(location = 2) in vec2 texCoord;
layout(location = 3) in vec2 texCoord2;
layout(location = 4) in vec4 vertexColor;
layout(location = 5) in vec4 joints;
layout(location = 6) in vec4 weights;
layout(location = 7) in vec2 sizeAndShade;
layout(location = 8) in vec2 shift;

uniform mat4 toWorld;
uniform mat4 bones[32];
uniform vec4 lightmapScaleOffset;
uniform vec4 _Color;
uniform vec4 _ClothColor;
uniform vec4 _Tiling;
uniform vec4 _Emission;
uniform float _Size;

#ifdef FACES_CAMERA
// A particle's corners share its colour and, all at one depth, the clearness of the air: a software renderer works out
// at each pixel what is not flat.
flat out vec4 tint;
flat out float clearness;
#else
out vec4 tint;
#endif
out float fogDepth;
out vec2 uv;
out vec2 lightmapUv;
out vec3 skyLight;
out vec3 sunLight;
out vec3 worldPosition;
out vec3 worldNormal;
out vec3 shadowPosition;

void main() {
#ifdef TWO_BONES
    // The software renderer shades each vertex on the thread that lays out the frame, and few follow more than two.
    mat4 place = bones[int(joints.x)] * weights.x + bones[int(joints.y)] * weights.y;
#elif defined(SKINNED)
    mat4 place = bones[int(joints.x)] * weights.x + bones[int(joints.y)] * weights.y + bones[int(joints.z)] * weights.z +
                 bones[int(joints.w)] * weights.w;
#else
    mat4 place = toWorld;
#endif
    worldPosition = (place * vec4(position, 1.0)).xyz;
#ifdef TREE_BILLBOARD
    vec2 away = normalize(worldPosition.xz - eye.xz + 0.001);
    vec2 corner = normal.xy * sizeAndShade.x + shift * vec2(normal.z, 1.0);
    worldPosition += vec3(away.y * corner.x, corner.y, -away.x * corner.x);
#elif defined(FLARE_BILLBOARD)
    mat3 rows = transpose(mat3(viewProjection));
    worldPosition += (normalize(rows[0]) * normal.x + normalize(rows[1]) * normal.y + normalize(eye.xyz - worldPosition)) * _Size;
#endif
    gl_Position = viewProjection * vec4(worldPosition, 1.0);
    fogDepth = gl_Position.w * fog.a;
#ifdef FACES_CAMERA
    // The air is as clear at every pixel as at the corners, all at one depth, and a software renderer pays for each.
    clearness = Clearness(fogDepth);
#endif
    uv = texCoord * _Tiling.xy + _Tiling.zw;
    lightmapUv = texCoord2 * lightmapScaleOffset.xy + lightmapScaleOffset.zw;
    tint = vertexColor * _Color;
#ifdef SKINNED
    // On a figure, a colour without alpha marks the cloth that each copy dyes for itself.
    tint = vec4(tint.rgb * mix(mix(_ClothColor.rgb, vec3(0.8), 0.25), vec3(1.0), vertexColor.a), _Color.a);
#endif
    worldNormal = normalize(mat3(place) * normal);
#ifdef TREE_BILLBOARD
    tint.rgb *= sizeAndShade.y * (ambientEquator.rgb + sunColor.rgb * (0.7 - 0.2 * dot(away, toSun.xz)));
#endif
#ifdef LIT
    skyLight = Ambient(worldNormal) + _Emission.rgb;
    sunLight = sunColor.rgb * max(dot(worldNormal, toSun.xyz), 0.0);
    shadowPosition = (toShadowMap * vec4(worldPosition + worldNormal * shadow.z, 1.0)).xyz;
#ifndef PER_PIXEL
    tint.rgb *= skyLight + sunLight;
#endif
#endif
}

in vec3 direction;
out vec4 pixel;

uniform sampler2D _MainTex;
uniform vec4 _Clouds;  // How far they have drifted, and how much of the sky they cover.

void main() {
    vec3 view = normalize(direction);
    float away = 1.0 - dot(view, toSun.xyz);
    vec3 color = SkyColor(view) + sunColor.rgb * (0.0012 / (away + 0.0006));

    // A flat layer overhead, bent down a little so that it reaches the horizon.
    float thickness = textureLod(_MainTex, view.xz * (0.2 / (abs(view.y) + 0.16)) + _Clouds.x, 0.0).r + _Clouds.y * 0.4 - 0.72;
    float cover = clamp(thickness * 7.0, 0.0, 0.92) * clamp(view.y * 7.0 - 0.1, 0.0, 1.0);
    vec3 cloud = fog.rgb * 0.55 + 0.52 - max(thickness - 0.1, 0.0) * 0.75;
    pixel = vec4(mix(color, cloud, cover), 1.0);
}

in vec3 direction;
out vec4 pixel;

void main() {
    vec3 view = normalize(direction);
    float away = 1.0 - dot(view, toSun.xyz);
    pixel = vec4(SkyColor(view) + sunColor.rgb * (0.0012 / (away + 0.0006)), 1.0);
}

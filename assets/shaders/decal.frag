in vec2 uv;
in float facing;
out vec4 pixel;

uniform sampler2D _Tex;
uniform vec4 _Color;
uniform float _Flip;

void main() {
    vec2 inside = step(abs(uv - 0.5), vec2(0.5));
    pixel = _Color * texture(_Tex, vec2(mix(uv.x, 1.0 - uv.x, _Flip), uv.y));
    // It fades where the surface turns away, rather than smear along it.
    pixel.a *= inside.x * inside.y * smoothstep(0.08, 0.22, facing);
}

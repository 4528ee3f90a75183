// Lays triangles, given in the space of a decal, out flat by their UVs. Four more copies, a little shifted,
// pad the seams.
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
layout(location = 2) in vec2 texCoord;

uniform vec4 _Padding;
uniform float _Depth;

out vec2 uv;
out float facing;

void main() {
    int copy = gl_InstanceID;
    vec2 shift = copy == 0 ? vec2(0.0) : vec2(copy & 1, (copy - 1) >> 1) * 2.0 - 1.0;
    gl_Position = vec4((texCoord + shift * _Padding.xy) * 2.0 - 1.0, _Depth, 1.0);
    uv = position.xy * 0.5 + 0.5;
    facing = -normalize(normal).z;
}

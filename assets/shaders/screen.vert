// One triangle that covers the target, at the far plane.
uniform mat4 toWorld;
out vec2 uv;
out vec3 direction;

void main() {
    uv = vec2(gl_VertexID & 1, gl_VertexID >> 1) * 2.0;
    gl_Position = vec4(uv * 2.0 - 1.0, 1.0, 1.0);
    direction = mat3(toWorld) * gl_Position.xyz;
}

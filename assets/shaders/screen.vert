// One triangle that covers the target, at the far plane. Its corners come as a list rather than from the vertex's
// number, which a software renderer pays for with a larger program.
layout(location = 0) in vec2 corner;
uniform mat4 toWorld;
out vec2 uv;
out vec3 direction;

void main() {
    uv = corner;
    gl_Position = vec4(uv * 2.0 - 1.0, 1.0, 1.0);
    direction = mat3(toWorld) * gl_Position.xyz;
}

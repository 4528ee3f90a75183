// Triangles given in pixels: the UI, and pictures drawn into textures.
layout(location = 0) in vec2 position;
layout(location = 2) in vec2 texCoord;
layout(location = 4) in vec4 vertexColor;
uniform mat4 toWorld;
out vec2 uv;
out vec4 tint;

void main() {
    uv = texCoord;
    tint = vertexColor;
    gl_Position = toWorld * vec4(position, 0.0, 1.0);
}

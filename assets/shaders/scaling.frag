// The scene's picture taken up to a larger target, each pixel the texel nearest to its middle, as a blit that does not
// filter gives it.
in vec2 uv;
out vec4 pixel;

uniform sampler2D _MainTex;

void main() {
    pixel = textureLod(_MainTex, uv, 0.0);
}

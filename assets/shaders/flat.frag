in vec2 uv;
in vec4 tint;
out vec4 pixel;
uniform sampler2D _MainTex;

void main() { pixel = tint * texture(_MainTex, uv); }

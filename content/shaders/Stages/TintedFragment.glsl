// Fragment stage of the tinted passes: the texture times the vertex colour times _Color.
uniform sampler2D _MainTex;
uniform vec4 _Color;
in vec2 v_uv;
in vec4 v_color;
out vec4 o_color;
void main() {
  o_color = texture(_MainTex, v_uv) * v_color * _Color;
}

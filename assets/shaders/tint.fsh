// Multiplies each channel and then lifts it. The lift is scaled by the coverage, since textures are premultiplied.

varying vec4 v_color;
varying vec2 v_texCoord;
uniform sampler2D u_texture;

uniform vec4 add;
uniform vec4 multy;

void main()
{
    vec4 texel = texture2D(u_texture, v_texCoord);
    vec4 tinted = texel * multy + add * texel.a;
    gl_FragColor = min(tinted, min(tinted.a, 1.0)) * v_color;
}

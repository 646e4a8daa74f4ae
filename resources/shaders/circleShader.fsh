// Keeps the disc inscribed in the picture.
precision mediump float;

varying vec2 v_uv;
varying vec4 v_color;
uniform sampler2D u_texture;

void main() {
    gl_FragColor = texture2D(u_texture, v_uv) * v_color * (1.0 - smoothstep(0.485, 0.5, distance(v_uv, vec2(0.5))));
}

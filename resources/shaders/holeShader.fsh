// Keeps a thin ring at the picture's edge.
precision mediump float;

varying vec2 v_uv;
varying vec4 v_color;
uniform sampler2D u_texture;

const float kHole = 0.4;
const float kEdge = 0.015;

void main() {
    float radius = distance(v_uv, vec2(0.5));
    float ring = smoothstep(kHole - kEdge, kHole, radius) - smoothstep(0.5 - kEdge, 0.5, radius);
    gl_FragColor = texture2D(u_texture, v_uv) * v_color * ring;
}

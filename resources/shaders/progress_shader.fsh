// Paints a white disc, flipped vertically, as a ring filled clockwise from the top, around a dark middle.
precision mediump float;

varying vec2 v_uv;
varying vec4 v_color;
uniform sampler2D u_texture;

uniform float percent;
uniform vec3 progress_color;
uniform float center_alpha;

const float kFullTurn = 6.2831853;
const vec3 kTrack = vec3(0.808);

void main() {
    vec2 offset = v_uv - 0.5;
    float turn = fract(atan(offset.x, offset.y) / kFullTurn);
    vec4 ring = vec4(turn < percent ? progress_color : kTrack, 1.0);
    vec4 middle = vec4(0.0, 0.0, 0.0, center_alpha);
    gl_FragColor = mix(middle, ring, smoothstep(0.385, 0.4, length(offset))) * texture2D(u_texture, v_uv).a * v_color;
}

// The water hole's picture melts into the ground around it: its edge fades out along an
// ellipse, and the shore below the rim is darkened a little, as wet earth.
void fragment() {
    vec4 bild = texture(TEXTURE, UV);
    vec2 d = (REGION_UV - vec2(0.5)) * 2.0;
    float r = length(d);
    float rand = 1.0 - smoothstep(0.86, 1.0, r);
    float nass = smoothstep(0.6, 0.95, r) * 0.18;
    COLOR = vec4(bild.rgb * (1.0 - nass), bild.a * rand) * VERTEX_COLOR;
}

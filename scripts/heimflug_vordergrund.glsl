// A friend waving from far below: the cut-out's lower part melts into the haze above the land,
// its sides fade softly so no hard cut shows, and the far-away figure takes on the sky's blue.
void fragment() {
    vec4 bild = texture(TEXTURE, UV);
    float unten = smoothstep(0.0, 0.22, 1.0 - REGION_UV.y);
    float seiten = smoothstep(0.0, 0.2, min(REGION_UV.x, 1.0 - REGION_UV.x));
    vec3 dunst = mix(bild.rgb, vec3(0.80, 0.90, 1.0), 0.18 + 0.25 * (1.0 - unten));
    COLOR = vec4(dunst, bild.a * unten * seiten) * VERTEX_COLOR;
}

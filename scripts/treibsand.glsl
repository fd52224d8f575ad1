// Quicksand: the sand picture lying like the firm ground around it (tiled from the world's
// origin at the terrain's scale), but darker and slowly rippling, soft at its edges from
// `ursprung` over `breite`, and with a swirling hollow where she sinks in (`einsink_x`,
// -1000 when nobody does).
uniform sampler2D sand;
uniform vec2 ursprung;
uniform float breite;
uniform float einsink_x;

void fragment() {
    vec2 p = WORLD_POSITION;
    vec2 kachel = vec2(textureSize(sand, 0)) * 0.4;
    float welle = sin(p.x * 0.045 + TIME * 1.2) * sin(p.y * 0.08 - TIME * 0.8);
    vec3 farbe = texture(sand, (p + vec2(welle * 4.0, welle * 2.0)) / kachel).rgb;
    farbe *= 0.82 + 0.06 * welle;

    float abstand = abs(p.x - einsink_x);
    float trichter = 1.0 - smoothstep(10.0, 70.0, abstand);
    float ringe = 0.5 + 0.5 * sin(abstand * 0.35 + TIME * 6.0);
    farbe *= 1.0 - trichter * (0.3 + 0.15 * ringe);

    float oben = ursprung.y + 4.0 + 2.0 * sin(p.x * 0.06 + TIME * 0.7);
    float deckung = smoothstep(oben - 2.0, oben + 2.0, p.y);
    deckung *= smoothstep(0.0, 24.0, p.x - ursprung.x);
    deckung *= smoothstep(0.0, 24.0, ursprung.x + breite - p.x);
    COLOR = vec4(farbe, deckung * VERTEX_COLOR.a);
}

// A picture drawn into the diary's paper as with coloured pencil: the picture's own paper turns
// white, and what remains is multiplied into the sheet, fading out towards the edges.
uniform vec3 papier;
uniform vec2 raender;

void fragment() {
    vec4 bild = texture(TEXTURE, UV);
    vec3 farbe = clamp(bild.rgb / max(papier, vec3(0.05)), 0.0, 1.0);
    farbe = mix(farbe, vec3(1.0), smoothstep(0.8, 0.93, min(farbe.r, min(farbe.g, farbe.b))));
    vec2 abstand = min(REGION_UV, 1.0 - REGION_UV) / raender;
    float kante = smoothstep(0.0, 1.0, clamp(min(abstand.x, abstand.y), 0.0, 1.0));
    COLOR = vec4(mix(vec3(1.0), farbe, bild.a * kante), 1.0);
}

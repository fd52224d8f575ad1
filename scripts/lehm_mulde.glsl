// The clay hollow turning into its next stage: its own picture blended toward the next one by
// `fortschritt`, with a soft dark rim where the two differ, as if the clay were being pressed.
uniform sampler2D naechste_stufe;
uniform float fortschritt;

void fragment() {
    vec4 jetzt = texture(TEXTURE, UV);
    vec4 dann = texture(naechste_stufe, UV);
    vec4 farbe = mix(jetzt, dann, fortschritt);
    float unterschied = length(dann - jetzt) * fortschritt * (1.0 - fortschritt) * 4.0;
    farbe.rgb = mix(farbe.rgb, vec3(0.35, 0.2, 0.12), clamp(unterschied * 0.35, 0.0, 0.35));
    COLOR = farbe * VERTEX_COLOR;
}

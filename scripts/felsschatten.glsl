// The shadow a rock casts on the sand: its shape, dark, translucent and soft at the edge.
void fragment() {
    vec2 schritt = 5.0 / TEXTURE_SIZE;
    float deckung = 0.0;
    for (int i = -2; i <= 2; ++i)
        for (int j = -2; j <= 2; ++j)
            deckung += texture(TEXTURE, UV + vec2(float(i), float(j)) * schritt).a;
    deckung /= 25.0;
    COLOR = vec4(0.42, 0.26, 0.14, deckung * 0.42 * VERTEX_COLOR.a);
}

// An animal picture walking: below `beinansatz` (the share of the picture's height where the
// legs begin) the legs swing to and fro with the step phase, as strongly as `gang`; a drinking
// animal (`trinkt`) lowers its head, the front of the picture, once it has stopped.
uniform float beinansatz;
uniform bool trinkt;
uniform float gang;
uniform float schritt;

void fragment() {
    vec2 uv = REGION_UV;
    float bein = smoothstep(beinansatz, 1.0, uv.y);
    float seite = uv.x < 0.5 ? 1.0 : -1.0;
    uv.x += sin(schritt) * 0.035 * gang * bein * seite;
    if (trinkt) {
        float kopf = smoothstep(0.7, 1.0, uv.x) * (1.0 - gang);
        uv.y -= kopf * 0.08;
    }
    vec4 bild = texture(TEXTURE, clamp(uv, 0.0, 1.0));
    COLOR = bild * VERTEX_COLOR;
}

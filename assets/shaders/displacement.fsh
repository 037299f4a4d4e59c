// Colour correction of a whole atlas, run once when it is loaded. With every uniform at zero the picture is unchanged.

#ifdef GL_FRAGMENT_PRECISION_HIGH
precision highp float;
#else
precision mediump float;
#endif

varying vec2 v_texCoord;
uniform sampler2D u_texture;

// Channel 0 is every colour; 1 to 6 are red, yellow, green, cyan, blue and magenta.
// All run from -1 to 1; a hue of 1 is half a turn of the colour wheel.
uniform float hue0, hue1, hue2, hue3, hue4, hue5, hue6;
uniform float sat0, sat1, sat2, sat3, sat4, sat5, sat6;
uniform float light0, light1, light2, light3, light4, light5, light6;

// From 0 to 1: how far a channel reaches into its neighbours.
uniform float overlap;

// Red, green and blue added to the dark, middle and bright tones.
uniform vec3 shadowsShift;
uniform vec3 midtonesShift;
uniform vec3 highlightsShift;

uniform float brightness;
uniform float contrast;

float largest(vec3 c) { return max(c.r, max(c.g, c.b)); }
float smallest(vec3 c) { return min(c.r, min(c.g, c.b)); }
float lightnessOf(vec3 c) { return (largest(c) + smallest(c)) * 0.5; }

// The hue is in sixths of a turn, so that channel n is centred on n - 1.
vec3 toHsl(vec3 c)
{
    float top = largest(c);
    float chroma = top - smallest(c);
    float lightness = lightnessOf(c);
    if (chroma < 0.0001)
        return vec3(0.0, 0.0, lightness);

    float hue = top == c.r ? (c.g - c.b) / chroma : top == c.g ? 2.0 + (c.b - c.r) / chroma : 4.0 + (c.r - c.g) / chroma;
    return vec3(mod(hue, 6.0), chroma / (1.0 - abs(2.0 * lightness - 1.0)), lightness);
}

vec3 fromHsl(vec3 hsl)
{
    vec3 pure = clamp(abs(mod(hsl.x + vec3(0.0, 4.0, 2.0), 6.0) - 3.0) - 1.0, 0.0, 1.0);
    return hsl.z + hsl.y * (pure - 0.5) * (1.0 - abs(2.0 * hsl.z - 1.0));
}

// How much of a hue belongs to a channel. The border is never sharp, or gradients would show bands.
float share(float hue, float centre)
{
    float away = abs(mod(hue - centre + 3.0, 6.0) - 3.0);
    float border = mix(0.25, 0.5, clamp(overlap, 0.0, 1.0));
    return 1.0 - smoothstep(0.5 - border, 0.5 + border, away);
}

vec3 towardWhiteOrBlack(vec3 c, float amount)
{
    return mix(c, vec3(step(0.0, amount)), min(abs(amount), 1.0));
}

vec3 adjustHueAndSaturation(vec3 c)
{
    vec3 hsl = toHsl(c);
    vec3 channel = share(hsl.x, 0.0) * vec3(hue1, sat1, light1) + share(hsl.x, 1.0) * vec3(hue2, sat2, light2)
                 + share(hsl.x, 2.0) * vec3(hue3, sat3, light3) + share(hsl.x, 3.0) * vec3(hue4, sat4, light4)
                 + share(hsl.x, 4.0) * vec3(hue5, sat5, light5) + share(hsl.x, 5.0) * vec3(hue6, sat6, light6);
    // A grey belongs to no channel.
    channel.z *= smoothstep(0.0, 0.25, hsl.y);

    vec3 change = vec3(hue0, sat0, light0) + channel;
    hsl.x = mod(hsl.x + change.x * 3.0, 6.0);
    hsl.y = clamp(hsl.y * (1.0 + change.y), 0.0, 1.0);
    return towardWhiteOrBlack(fromHsl(hsl), change.z * 0.5);
}

// Changes the colour of each range of tones and keeps its lightness.
vec3 balance(vec3 c)
{
    float lightness = lightnessOf(c);
    float shadows = 1.0 - smoothstep(0.15, 0.5, lightness);
    float highlights = smoothstep(0.5, 0.85, lightness);
    vec3 shift = shadows * shadowsShift + (1.0 - shadows - highlights) * midtonesShift + highlights * highlightsShift;
    vec3 shifted = toHsl(clamp(c + shift * 0.4, 0.0, 1.0));
    return fromHsl(vec3(shifted.xy, lightness));
}

vec3 adjustBrightnessAndContrast(vec3 c)
{
    return (towardWhiteOrBlack(c, brightness * 0.5) - 0.5) * (1.0 + contrast) + 0.5;
}

void main()
{
    vec4 texel = texture2D(u_texture, v_texCoord);
    vec3 colour = min(texel.rgb / max(texel.a, 0.001), 1.0);
    colour = adjustBrightnessAndContrast(balance(adjustHueAndSaturation(colour)));
    gl_FragColor = vec4(clamp(colour, 0.0, 1.0) * texel.a, texel.a);
}

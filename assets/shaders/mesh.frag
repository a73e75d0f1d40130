in vec4 vShaded;
in vec3 vSunlit;

#ifdef SHADOW
uniform sampler2DShadow uShadowMap;
in vec3 vShadow;
#endif

#ifdef PATTERN
uniform sampler2D uPattern; // its alpha is how much it glows
in vec2 vUv;
in vec4 vPatternShaded;
in vec3 vPatternSunlit;
#endif

out vec4 oColor;

void main() {
    float sun = 1.0;
#ifdef SHADOW
    sun = texture(uShadowMap, vShadow);
#endif
    vec3 color = vShaded.rgb + vSunlit * sun;
#ifdef PATTERN
    vec4 pattern = texture(uPattern, vUv);
    color += pattern.rgb * mix(vPatternShaded.rgb + vPatternSunlit * sun, vPatternShaded.www, pattern.a);
#endif
    oColor = vec4(color, vShaded.a);
}

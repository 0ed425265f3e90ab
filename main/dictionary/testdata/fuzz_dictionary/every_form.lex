<!-- Dictionary created by Vendral.CCPlugin 6.25 (16.10.2017) -->

<Corvane_Dictionary name="Vendral.lex" version="6" buildflags="0x9" created="*">
  <lextra name="extras.lextra" stamp="1255600000" path="Work:extras.lextra" />
  <entry type="4" target="DateStamp" file="SDK:include/include_h/dos/dos.h" line="34">
    <field def="LONG ds_Days"/>
  </entry>
  <entry type="3" target="IDOS" result="DOSIFace" interface="main" file="SDK:include/include_h/interfaces/dos.h" line="9" extended="interfaces/dos.h">
    <field def="struct InterfaceData Data"/>
    <union def="u">
      <field def="LONG a"/>
      <structure def="s">
        <field def="int x"/>
        <union def="v">
          <field def="char c"/>
        </union>
      </structure>
      <field def="nothing"/>
    </union>
    <structure def="empty">
    </structure>
  </entry>
  <entry type="3" target="IPixel" result="PixelIFace" interface="main">
  </entry>
  <entry type="11" target="MODE_OLDFILE" result="1005" extended="dos/dos.h" file="SDK:include/include_h/dos/dos.h" line="14"/>
  <entry type="1"
    target="Obtain"
    />
  <entry type="13" target="OFFSET_END" result="1" extended="" file="" line="0"/>
  <entry type="1"
    target="Open"
    extended="Open( CONST_STRPTR name, LONG accessMode )"
    description="Opens a &quot;file&quot; &amp; &lt;more&gt;
	it&apos;s so."
    result="BPTR"
    interface="IDOS"
    />
  <entry type="15" target="ReturnCode" result="" extended="dos/dos.h" file="SDK:include/include_h/dos/dos.h" line="43">
    <enumeration def="RETURN_OK" line="45" result="0"/>
    <enumeration def="RETURN_WARN" line="45" result="5"/>
  </entry>
</Corvane_Dictionary>
